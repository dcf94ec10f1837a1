"""Where the surgery scene puts each part of each patient, in reference coordinates (y up)."""

RIG = {
    1: {"body": (390, -185), "face": (380, 673), "ear_R": (597, 596), "ear_L": (179, 599),
        "eyebrow_R": (485, 796), "eyebrow_L": (279, 794), "hair": (394, 812), "hair_mustachi": (402, 468),
        "eyeball_L": (284, 707), "eyeball_R": (487, 707), "white_part_L": (284, 709), "white_part_R": (487, 709),
        "eye_L": (279, 716), "eye_R": (492, 716)},
    2: {"body": (385, -120), "face": (390, 665), "ear_R": (593, 595), "ear_L": (182, 595),
        "eyebrow_R": (476, 752), "eyebrow_L": (299, 754), "hair": (382, 770),
        "eyeball_L": (287, 687), "eyeball_R": (486, 687), "white_part_L": (288, 686), "white_part_R": (486, 686),
        "eye_L": (288, 693), "eye_R": (485, 693)},
    3: {"body": (397, -160), "face": (386, 649), "ear_R": (595, 620), "ear_L": (180, 620),
        "eyebrow_R": (478, 773), "eyebrow_L": (295, 773), "hair": (395, 844),
        "eyeball_L": (280, 696), "eyeball_R": (493, 696), "white_part_L": (280, 696), "white_part_R": (493, 696),
        "eye_L": (280, 706), "eye_R": (492, 706)},
    4: {"body": (375, -140), "face": (392, 664), "ear_R": (606, 609), "ear_L": (173, 609),
        "eyebrow_R": (475, 788), "eyebrow_L": (295, 788), "hair": (377, 812), "hair_mustachi": (386, 704),
        "eyeball_L": (283, 701), "eyeball_R": (487, 701), "white_part_L": (283, 701), "white_part_R": (487, 701),
        "eye_L": (278, 711), "eye_R": (489, 711)},
}

# The mouth sits in the same place on every patient.
MOUTH = {"mouth": (388, 548), "mouth_down": (382, 469), "mouth_up": (386, 488), "teeths": (388, 548)}

# Where the placed tongue plate and its target outline sit, in the mouth.
MOUTH_PLATE_TARGET = (280, 436)
