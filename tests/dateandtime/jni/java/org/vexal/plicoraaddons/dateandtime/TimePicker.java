// SPDX-License-Identifier: LGPL-2.1-or-later
package org.vexal.plicoraaddons.dateandtime;

import android.app.Activity;

// A time picker that answers at once: 13:05, or cancelled as "mode" asks.
public class TimePicker {
    public static String mode = "select";
    public static long lastInitial = -1;

    public TimePicker(Activity activity, long initial) {
        lastInitial = initial;
    }

    public void doShow() {
        if (mode.equals("cancel")) {
            cancelled();
        } else {
            timeSelected(13, 5);
        }
    }

    private native void timeSelected(int hour, int minute);

    private native void cancelled();
}
