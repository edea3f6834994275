// The settings library holds the supervisor's credentials; see supervisor_settings.
namespace pelmora {
int SettingsLibraryAnchor = 0;
}
