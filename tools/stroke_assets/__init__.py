# SPDX-License-Identifier: MIT
"""Builds the stroke fonts and character tables of momiao from hanzi-writer-data."""
