"""Drawing kit of the patient pictures: shapes that know the box they cover, the four patients' looks, and
the figure parts shared by the rig, the selection screen and the title screen."""
