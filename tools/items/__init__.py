"""Drawing of the items' icons, close-up cells and box symbols (used by tools/make_items.py)."""
