// The user-interface model library.
