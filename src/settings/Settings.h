#pragma once

namespace vellaro {

class Vellaro;

// The settings procedures as the player uses them: the record is read from and written to the
// settings file in the application directory.
class Settings {
  public:
    explicit Settings(Vellaro& window) : window_(window) {}

    // Reads the file into the record, then sets up the button pictures and the player layout.
    void LoadOptions();
    // Writes the record to the file.
    void SaveOptions();
    // The skin that the next save writes.
    void SelectSkin(int skin);

  private:
    Vellaro& window_;
};

}  // namespace vellaro
