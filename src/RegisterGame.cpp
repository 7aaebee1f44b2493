// Placeholder until the game registers its types.
