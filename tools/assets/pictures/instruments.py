"""The instruments the player drags, the syringe parts, the laser's beam and the zoom handle.

Each picture is laid out from the instrument's anchor and the offset of its working end; the geometry is
written down with each drawing in props_kit/instrument_art.py.
"""

import style
from props_kit import instrument_art as art


def pictures():
    return {
        "Move_Shower.png": art.SHOWER.document(art.shower_hose() + art.shower_body()),
        "Move_Vaccume.png": art.VACUUM.document(art.vacuum_hose() + art.vacuum_body()),
        "Move_Tube.png": art.TUBE.document(art.tube_body()),
        "Move_Tissue.png": art.TISSUE.document(art.tissue_body()),
        "Move_Injection.png": art.SYRINGE.document(art.syringe_body()),
        "injection_Part0.png": art.BARREL.document(art.barrel_front()),
        "injection_Part1.png": art.BARREL.document(art.barrel_back()),
        "injection_Part2.png": art.PLUNGER.document(art.plunger()),
        "injection_Part3.png": art.DOSE.document(art.dose()),
        "Move_Cotton.png": art.COTTON.document(art.cotton_body()),
        "Move_Plucker1.png": art.TWEEZERS.document(art.tweezers(0)),
        "Move_Plucker2.png": art.TWEEZERS.document(art.tweezers(14)),
        "Move_Plucker3.png": art.TWEEZERS.document(art.tweezers(0, arms=(1,))),
        "Move_PluckerCotton.png": art.COTTON_TWEEZERS.document(art.cotton_tweezers_body()),
        "Move_LASER_1.png": art.DUST_CLEANER.document(art.dust_cleaner_cable() + art.dust_cleaner_body()),
        "Move_LASER_2.png": art.GREEN_CLEANER.document(art.green_cleaner_cable() + art.green_cleaner_body()),
        "Move_LASER_3.png": art.LASER.document(art.laser_cable() + art.laser_body()),
        "Laser.png": art.BEAM.document(art.laser_beam()),
        "Move_JoyStick.png": art.ZOOM_HANDLE.document(art.zoom_handle_body()),
    }


if __name__ == "__main__":
    style.write_pictures(pictures())
