// PNG decoding by the Windows Imaging Component: PNG only, converted to straight-alpha BGRA,
// which is the toolkit's 0xAARRGGBB in memory. COM is started by Init.

#include <limits>

#include "toolkit/platform.h"
#include "toolkit/platform/win32/com_ref.h"
#include "toolkit/platform/win32/win32.h"

namespace tk::platform {

using namespace tk::win32;

namespace {

// Pictures beyond this side length are refused rather than risk a huge allocation.
constexpr UINT kLargestSide = 16384;

// The frame as 32-bit BGRA. Converting looks up the registered converters, which is slow, so a
// frame already in that format (as RGBA pictures decode) is taken as it is.
HRESULT AsBgra(IWICBitmapFrameDecode* frame, ComRef<IWICBitmapSource>& out) {
  WICPixelFormatGUID format{};
  if (SUCCEEDED(frame->GetPixelFormat(&format)) &&
      IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA)) {
    return frame->QueryInterface(IID_IWICBitmapSource, out.OutVoid());
  }
  return ::WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame, out.Out());
}

}  // namespace

bool DecodePng(std::span<const std::uint8_t> png, Image& out) {
  if (png.empty() || png.size() > std::numeric_limits<DWORD>::max())
    return false;
  ComRef<IWICImagingFactory> factory;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICBitmapSource> converted;
  if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.OutVoid())) ||
      FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), DWORD(png.size()))) ||
      // The PNG decoder itself: the factory's CreateDecoder would read every decoder's
      // registration first, a tenth of the start-up under Wine.
      FAILED(::CoCreateInstance(CLSID_WICPngDecoder, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICBitmapDecoder, decoder.OutVoid())) ||
      FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnLoad)) ||
      FAILED(decoder->GetFrame(0, frame.Out())) || FAILED(AsBgra(frame.Get(), converted))) {
    return false;
  }
  UINT width = 0;
  UINT height = 0;
  if (FAILED(converted->GetSize(&width, &height)) || width == 0 || height == 0 ||
      width > kLargestSide || height > kLargestSide) {
    return false;
  }
  Image image{.width = int(width), .height = int(height), .pixels = {}};
  image.pixels.resize(std::size_t(width) * height);
  if (FAILED(converted->CopyPixels(nullptr, width * 4, UINT(image.pixels.size() * 4),
                                   reinterpret_cast<BYTE*>(image.pixels.data())))) {
    return false;
  }
  out = std::move(image);
  return true;
}

}  // namespace tk::platform
