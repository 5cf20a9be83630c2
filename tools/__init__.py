"""Our asset generators and the kits they share, run as modules: python3 -m tools.build_assets."""
