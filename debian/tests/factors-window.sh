#!/bin/bash
# (as-user) The AT-SPI check of the factors window against the installed program, on a copy
# of the installed defaults.
exec bash "$BIDQUILL_TESTS/scripts/with-xvfb.sh" bash "$BIDQUILL_TESTS/tests/accessibility_test.sh" \
    /usr/bin/bidquill-factors /usr/share/bidquill/setting.dat factors
