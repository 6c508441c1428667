// Control IDs that every parameter dialog shares (the group "Общие"); each dialog's own IDs
// are in its resource header. The dialogs' templates and controls use 5000-6999.
#pragma once

#define IDC_GENERAL_GROUP 5001
#define IDC_DELAY_LABEL 5002
#define IDC_DELAY 5003   // ComboBox1: 0..40
#define IDC_REPEAT 5004  // CheckBox1
