// A file one folder down in a module's resources.
