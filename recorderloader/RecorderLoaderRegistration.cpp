// Registration of the library's readers (filled in as the readers land).
