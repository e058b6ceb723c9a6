/*
 * Counts live PageFill objects, so a nested fill's end leaves the outer one under way.
 */
#include "model/page_fill.h"

namespace wv {

namespace {
int g_depth = 0;
}  // namespace

PageFill::PageFill() { ++g_depth; }
PageFill::~PageFill() { --g_depth; }
bool PageFill::Underway() { return g_depth > 0; }

}  // namespace wv
