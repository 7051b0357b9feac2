// The one source of the object libraries that build the precompiled headers
// (cmake/PrecompiledHeaders.cmake); it has no code of its own.
