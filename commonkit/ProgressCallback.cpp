/*
 * One counter, starting at zero, backs all progress text ids.
 */
#include "commonkit/ProgressCallback.h"

unsigned int ProgressCallback::s_id_n = 0;

unsigned int ProgressCallback::addTextId() {
    return s_id_n++;
}
