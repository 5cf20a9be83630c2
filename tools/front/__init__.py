"""The splash, the menu and the backgrounds."""
