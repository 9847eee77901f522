// Keeps the test binary buildable while a suite folder is empty.
