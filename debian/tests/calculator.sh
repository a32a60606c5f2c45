#!/bin/bash
# (as-user) The AT-SPI check of the calculator against the installed program, with the
# installed defaults.
exec bash "$BIDQUILL_TESTS/scripts/with-xvfb.sh" bash "$BIDQUILL_TESTS/tests/accessibility_test.sh" \
    /usr/bin/bidquill /usr/share/bidquill/setting.dat
