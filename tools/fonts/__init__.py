"""The font the labels use."""
