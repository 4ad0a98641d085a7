// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
/* The race list's three keys read from every flight plan of FOLDER with inih, as a C program using
 * that library would: ini_parse on each file, keeping the first Task/Landscape, Plane/Class and
 * Description/Text seen. The library's stock build keeps lines to 200 bytes, so the long
 * DisabledAirspaces lines come in pieces it reports as errors; those are counted, the keys are
 * still found.
 *
 *   inih_summary FOLDER
 *
 * Prints "files=<n> found=<keys found> errors=<files with parse errors> seconds=<time> cpu=<time>",
 * wall-clock and process CPU time. */

#include <dirent.h>
#include <ini.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <time.h>

struct Summary {
  char landscape[256];
  char planeClass[256];
  char text[1024];
  int found;
};

static void keep(char* into, size_t size, const char* value, int* found) {
  if (into[0] == '\0') {
    snprintf(into, size, "%s", value);
    ++*found;
  }
}

static int onValue(void* user, const char* section, const char* name, const char* value) {
  struct Summary* summary = user;
  if (strcasecmp(section, "Task") == 0 && strcasecmp(name, "Landscape") == 0) {
    keep(summary->landscape, sizeof summary->landscape, value, &summary->found);
  } else if (strcasecmp(section, "Plane") == 0 && strcasecmp(name, "Class") == 0) {
    keep(summary->planeClass, sizeof summary->planeClass, value, &summary->found);
  } else if (strcasecmp(section, "Description") == 0 && strcasecmp(name, "Text") == 0) {
    keep(summary->text, sizeof summary->text, value, &summary->found);
  }
  return 1;
}

static double now(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: inih_summary FOLDER\n");
    return 2;
  }
  const double start = now(CLOCK_MONOTONIC);
  const double cpuStart = now(CLOCK_PROCESS_CPUTIME_ID);
  DIR* dir = opendir(argv[1]);
  if (!dir) {
    perror(argv[1]);
    return 1;
  }
  long files = 0;
  long found = 0;
  long errors = 0;
  char path[4096];
  struct dirent* entry;
  while ((entry = readdir(dir)) != NULL) {
    const size_t length = strlen(entry->d_name);
    if (length < 4 || strcasecmp(entry->d_name + length - 4, ".fpl") != 0) {
      continue;
    }
    snprintf(path, sizeof path, "%s/%s", argv[1], entry->d_name);
    struct Summary summary = {{0}, {0}, {0}, 0};
    if (ini_parse(path, onValue, &summary) != 0) {
      ++errors;
    }
    ++files;
    found += summary.found;
  }
  closedir(dir);
  printf("files=%ld found=%ld errors=%ld seconds=%.6f cpu=%.6f\n", files, found, errors,
         now(CLOCK_MONOTONIC) - start, now(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
  return 0;
}
