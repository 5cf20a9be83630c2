"""The buttons of every screen."""
