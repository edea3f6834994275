// Placeholder so the model builds before the spectrometer lands; replaced by it.
namespace pelmora {
int SpectrometerAnchor = 0;
}
