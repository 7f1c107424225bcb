"""Generator of the sample library's maps, overlays, place files and slides."""
