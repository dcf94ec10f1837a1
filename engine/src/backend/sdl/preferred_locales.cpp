/*
 * Lists the user's locales in the order SDL gives them, joining language and country as in en_US.
 */
#include <SDL.h>

#include "backend/locale.h"

namespace engine::backend {

std::vector<std::string> preferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list)
        return locales;
    // SDL ends the list with an entry whose language is null.
    for (const SDL_Locale* locale = list; locale->language; ++locale) {
        std::string name = locale->language;
        if (locale->country)
            name += std::string("_") + locale->country;
        locales.push_back(std::move(name));
    }
    SDL_free(list);
    return locales;
}

}  // namespace engine::backend
