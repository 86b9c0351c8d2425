// SPDX-License-Identifier: LGPL-2.1-or-later
package org.vexal.plicoraaddons.dateandtime;

import android.app.Activity;

// A date picker that answers at once, as the test asks through "mode":
// "select" (29 February 2024), "cancel", "thread" (selects from a thread of
// its own, as the platform's UI thread would) or "throw".
public class DatePicker {
    public static String mode = "select";
    public static long lastInitial = -1;
    public static boolean lastActivityNull = false;

    public DatePicker(Activity activity, long initial) {
        lastInitial = initial;
        lastActivityNull = activity == null;
    }

    public void doShow() throws InterruptedException {
        switch (mode) {
        case "cancel":
            cancelled();
            break;
        case "thread": {
            Thread thread = new Thread(() -> dateSelected(29, 2, 2024));
            thread.start();
            thread.join();
            break;
        }
        case "throw":
            throw new IllegalStateException("no window to show the picker in");
        default:
            dateSelected(29, 2, 2024);
        }
    }

    private native void dateSelected(int day, int month, int year);

    private native void cancelled();
}
