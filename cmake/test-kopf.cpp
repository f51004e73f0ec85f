// Carries the precompiled header that every test reuses; no code of its own.
