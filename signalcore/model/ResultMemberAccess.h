#pragma once

// Field-by-field access to the members of the computed results, for code
// that must build results directly instead of through the stack processing
// (tests, and builders of results from other sources). Each user specialises
// the template for a tag type of its own, so two users can never define the
// same class:
//   struct MyTag;
//   template <> struct ResultMemberAccess<MyTag> { ... };
template <class Tag> struct ResultMemberAccess;
