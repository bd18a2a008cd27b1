// The one translation unit that compiles stb's decoder and PNG writer into the project, so that
// they are built with the project's flags (sanitizers, fuzzer instrumentation) and only the
// formats the grid reads are there at all.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
