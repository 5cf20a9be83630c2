"""The photo frame and the pizza wall of the finale's keepsake."""
