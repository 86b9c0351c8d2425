// SPDX-License-Identifier: LGPL-2.1-or-later
package android.app;

// Stands in for the platform's activity class, so that the pickers'
// constructors have the signature the bridge looks up.
public class Activity {
}
