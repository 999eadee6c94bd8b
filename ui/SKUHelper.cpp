/*
 * Answers the iOS question: true just in a development build with debugTest_iOS switched on.
 */
#include "ui/SKUHelper.h"

#include "core/Device.h"

bool SKUHelper::IsIOS() { return core::device::isDevelopmentBuild() && debugTest_iOS; }
