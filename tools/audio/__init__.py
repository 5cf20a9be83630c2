"""The sound effects and the music, synthesised and encoded."""
