"""The SVG kit every picture generator draws with, the shared shapes, and the assembly station's art."""
