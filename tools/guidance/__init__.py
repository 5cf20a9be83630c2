"""The pointing hand of the guidance."""
