"""The sauce station."""
