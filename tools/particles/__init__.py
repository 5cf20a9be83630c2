"""The particle effects."""
