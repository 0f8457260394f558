// What hostile pictures and videos cost: each file is opened in a child process of its
// own, and the child's peak memory and time are printed, through the engine's decoders
// and, for comparison, through the libraries' plain calls the engine made before it
// read headers first (picture type guessed from the content, no size limit, streams
// probed before their size is known).
//   hostile_bench [--skip-plain]
// Figures only; nothing here fails.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PictureDecoder.hpp"
#include "engine/core/Trace.hpp"
#include "engine/video/VideoStream.hpp"
#include "tests/support/HostileFiles.hpp"

namespace fs = std::filesystem;
namespace hf = hostile_files;

namespace {

// Runs fn in a child; prints its peak memory, time and what it said.
void measure(const std::string& what, const std::function<std::string()>& fn) {
  // Emptied before the fork, or the child would inherit a copy of the lines not yet printed and
  // might write them a second time.
  std::fflush(stdout);
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    close(pipeFd[0]);
    std::string said = fn();
    if (write(pipeFd[1], said.data(), said.size()) < 0) _exit(2);
    // Leaves without the exit handlers and stream flushing inherited from the parent, which are
    // the parent's to run.
    _exit(0);
  }
  // The parent has to give up its own write end: the read below sees the end of the pipe only once
  // no process holds that end open, so a child that dies silent would otherwise leave it waiting.
  close(pipeFd[1]);
  char buf[256] = {0};
  // Blocks until the child reports or ends. One byte is held back so that buf stays
  // zero-terminated; a child killed before it wrote gives 0, and the line then tells of the
  // signal.
  ssize_t n = read(pipeFd[0], buf, sizeof buf - 1);
  close(pipeFd[0]);
  int status = 0;
  struct rusage use {};
  // Gives the usage of this one child, where a total over all children would carry the largest
  // peak on to later lines. Linux counts ru_maxrss in kilobytes, so 204800 prints as 200.0 MB.
  wait4(pid, &status, 0, &use);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-58s peak %8.1f MB  %8.0f ms  %s\n", what.c_str(), use.ru_maxrss / 1024.0, ms,
              n > 0 ? buf : (WIFSIGNALED(status) ? "killed by a signal" : ""));
}

std::string engineDecode(const std::string& path) {
  SDL_Surface* s = engine::PictureDecoder::decodeFile(path);
  std::string r = s ? "decoded " + std::to_string(s->w) + "x" + std::to_string(s->h) : "none (refused or damaged)";
  if (s) SDL_FreeSurface(s);
  return r;
}

// The picture and its RGBA copy are alive together, so the peak holds both: for 4000x4000 the copy
// alone is 64,000,000 bytes, printed as about 61 MB.
std::string plainDecode(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return std::string("failed: ") + IMG_GetError();
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  std::string r = "decoded " + std::to_string(s->w) + "x" + std::to_string(s->h);
  SDL_FreeSurface(s);
  if (c) SDL_FreeSurface(c);
  return r;
}

std::string engineVideo(const std::string& path) {
  auto v = engine::VideoStream::open(path);
  return v->isOpen() ? "open " + std::to_string(v->width()) + "x" + std::to_string(v->height()) : "refused: " + v->error();
}

// Opening as the engine did before: probe, open the decoder, decode the first picture.
std::string plainVideo(const std::string& path) {
  // Set inside the child, so the library's messages stay out of the table and the parent's log
  // level is untouched.
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* fmt = nullptr;
  if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) != 0) return "cannot open";
  std::string r = "no picture";
  if (avformat_find_stream_info(fmt, nullptr) >= 0) {
    const AVCodec* codec = nullptr;
    int index = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index >= 0 && codec) {
      AVCodecContext* ctx = avcodec_alloc_context3(codec);
      avcodec_parameters_to_context(ctx, fmt->streams[index]->codecpar);
      // Has to be set before avcodec_open2, which sets up the decoder's threads.
      ctx->thread_count = 4;
      if (avcodec_open2(ctx, codec, nullptr) >= 0) {
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        while (av_read_frame(fmt, pkt) >= 0) {
          // Packets of other streams are dropped. The decoder keeps its own reference to what it
          // was sent, so the packet is released on every turn.
          if (pkt->stream_index == index) avcodec_send_packet(ctx, pkt);
          av_packet_unref(pkt);
          // A decoder may want several packets before it gives a picture; until then the loop
          // reads on, at most to the end of the file.
          if (avcodec_receive_frame(ctx, frame) == 0) break;
        }
        r = "decoded " + std::to_string(ctx->width) + "x" + std::to_string(ctx->height);
        av_frame_free(&frame);
        av_packet_free(&pkt);
      }
      avcodec_free_context(&ctx);
    }
  }
  avformat_close_input(&fmt);
  return r;
}

}  // namespace

// The parent writes each file and the child only opens it, so writing is not in the figures, and a
// child that is killed costs its own line while the run goes on.
int main(int argc, char** argv) {
  const bool plain = !(argc > 1 && std::strcmp(argv[1], "--skip-plain") == 0);
  SDL_Init(0);
  // Done before any fork, so the children inherit PNG and JPEG support already set up.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  fs::path dir = fs::temp_directory_path() / ("hostile-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  struct Picture {
    const char* what;
    std::string file;
    hf::Bytes bytes;
  };
  std::vector<Picture> pictures{
      {"PNG declaring 20000x20000 (1 row of data)", "huge.png", hf::png(20000, 20000, 1)},
      {"PNG declaring 8000x8000, data for 1 row (lying header)", "lying.png", hf::png(8000, 8000, 1)},
      {"PNG declaring 4000x4000, data for 1 row (under the limit)", "lying-small.png", hf::png(4000, 4000, 1)},
      {"GIF: 1x1 screen, first image 20000x20000", "huge.gif", hf::gif(1, 1, 20000, 20000)},
      {"BMP declaring 20000x20000", "huge.bmp", hf::bmp(20000, 20000)},
      {"progressive JPEG declaring 8192x8192", "huge.jpg", hf::jpeg(8192, 8192, true)},
  };
  std::printf("pictures\n");
  for (auto& p : pictures) {
    const std::string path = (dir / p.file).string();
    hf::write(path, p.bytes);
    measure(std::string(p.what) + ", engine", [&] { return engineDecode(path); });
    if (plain) measure(std::string(p.what) + ", plain", [&] { return plainDecode(path); });
  }
  // A real 4096x4096 atlas passes and costs what it is.
  {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4096, 4096, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xFF336699);
    const std::string path = (dir / "atlas4096.png").string();
    IMG_SavePNG(s, path.c_str());
    // Freed before measuring: these 4096 x 4096 x 4 bytes, 64 MB, would otherwise be inherited by
    // the child and could count towards its peak.
    SDL_FreeSurface(s);
    measure("a real 4096x4096 atlas, engine", [&] { return engineDecode(path); });
  }

  std::printf("videos\n");
  const std::string y4m = (dir / "huge.y4m").string();
  hf::write(y4m, hf::y4m(8192, 8192));
  measure("YUV4MPEG2 header of 8192x8192, engine", [&] { return engineVideo(y4m); });
  const std::string mjpeg = (dir / "huge.mjpeg").string();
  hf::write(mjpeg, hf::jpeg(8192, 8192));
  measure("motion-JPEG stream of 8192x8192 (size in the picture), engine", [&] { return engineVideo(mjpeg); });
  if (plain) measure("motion-JPEG stream of 8192x8192 (size in the picture), plain", [&] { return plainVideo(mjpeg); });
  // A real 8192x8192 clip, when ffmpeg is there to write one.
  const std::string clip = (dir / "huge.avi").string();
  std::string cmd = "ffmpeg -nostdin -loglevel error -y -f lavfi -i color=c=blue:s=8192x8192:r=5 -frames:v 2 -c:v mjpeg -pix_fmt yuvj420p " +
                    clip + " >/dev/null 2>&1";
  // A missing or failing ffmpeg gives a nonzero status, and both lines are then left out without a
  // message.
  if (std::system(cmd.c_str()) == 0) {
    measure("a real 8192x8192 clip (motion JPEG), engine", [&] { return engineVideo(clip); });
    if (plain) measure("a real 8192x8192 clip (motion JPEG), plain", [&] { return plainVideo(clip); });
  }
  fs::remove_all(dir);
  return 0;
}
