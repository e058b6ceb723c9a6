#pragma once
// The display options of the main window as the drawing sees them: the check
// marks of the View and Tools menus and the "Only Show This 3DZ?" box. They
// exist only as the window's own controls, so the drawing asks for them at
// every use and never keeps a copy: a toggle shows in the very next face drawn.
//
// The drawing sits below the window layer and reaches the controls through
// this interface; the main window implements it and installs itself at
// start-up. While none is installed, the base class answers the states the
// window has at design time (Textured Faces and Modify Axis X checked,
// everything else unchecked).

namespace wv {

class ViewOptions {
 public:
  virtual ~ViewOptions() = default;

  // View > Textured Faces.
  virtual bool mnu_v_texture() const { return true; }
  // View > Face Outlines.
  virtual bool mnu_v_faces() const { return false; }
  // View > Nodes.
  virtual bool mnu_v_nodes() const { return false; }
  // View > Rendering Sequence.
  virtual bool mnu_v_rs() const { return false; }
  // Tools > Move.
  virtual bool mnu_m_move() const { return false; }
  // Tools > Modify Axis > X, Y, Z.
  virtual bool mnu_m_a_x() const { return true; }
  virtual bool mnu_m_a_y() const { return false; }
  virtual bool mnu_m_a_z() const { return false; }
  // The value of the check box "Only Show This 3DZ?": 0 unchecked, anything
  // else checked.
  virtual int chk_this3dz() const { return 0; }
};

// Options that hold their states in plain fields, for code that drives the
// drawing without a main window (tests, benchmarks, tools). The defaults are
// the design-time states.
class StoredViewOptions : public ViewOptions {
 public:
  bool texture = true;
  bool faces = false;
  bool nodes = false;
  bool rs = false;
  bool move = false;
  bool axisX = true;
  bool axisY = false;
  bool axisZ = false;
  int this3dz = 0;

  bool mnu_v_texture() const override { return texture; }
  bool mnu_v_faces() const override { return faces; }
  bool mnu_v_nodes() const override { return nodes; }
  bool mnu_v_rs() const override { return rs; }
  bool mnu_m_move() const override { return move; }
  bool mnu_m_a_x() const override { return axisX; }
  bool mnu_m_a_y() const override { return axisY; }
  bool mnu_m_a_z() const override { return axisZ; }
  int chk_this3dz() const override { return this3dz; }
};

// Installs the options the drawing reads (nullptr: none); answers the previous
// ones. The caller keeps ownership.
ViewOptions* SetViewOptions(ViewOptions* options);

// The installed options, or the design-time states when none are installed.
const ViewOptions& GetViewOptions();

}  // namespace wv
