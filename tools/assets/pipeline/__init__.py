"""The asset pipeline: turns the text sources in assets/ into every file the game loads."""
