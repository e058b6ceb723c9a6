// Entry point of the tests that need a real GL context: a QApplication on the
// X display (the suite runs under Xvfb with Mesa's software renderer).

#include <gtest/gtest.h>

#include <QApplication>

#include "gl_test_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  wv::OGL.CleanUp();
  wv::test::Host().reset();
  return result;
}
