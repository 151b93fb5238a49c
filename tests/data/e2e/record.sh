#!/bin/sh
# Stands for a program on the medium: records where it was started and what it was given.
{
    printf 'cwd=%s\n' "$(pwd -P)"
    for argument in "$@"; do
        printf 'arg=%s\n' "$argument"
    done
} >>"$E2E_PROGRAM_LOG"
