# Links with mold where it is installed (scripts/install-deps installs it):
# the suite links some two hundred libraries and test programs, and mold does
# each in a fraction of the time of the default linker.
find_program(SUITE_MOLD mold)
if(SUITE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
