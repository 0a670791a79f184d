// A file at the top of a module's resources.
