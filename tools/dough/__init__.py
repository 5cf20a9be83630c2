"""The dough station: its tools, what they pour and the dough."""
