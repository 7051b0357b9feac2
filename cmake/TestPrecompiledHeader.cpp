// The one source of the object library that builds the test programs'
// precompiled header (cmake/UnitTests.cmake); it has no code of its own.
