#pragma once

#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <vector>

// The toolkit's variadic factories read their arguments the way a null-terminated list is read: `first`
// and then the rest up to the first null, which ends the list; a null `first` gives an empty list. Callers
// may end the list with a null as ever, or leave it out.
template <class T>
std::vector<T*> QelArgumentsBeforeNull(T* first, std::type_identity_t<std::initializer_list<T*>> rest) {
    std::vector<T*> taken;
    if (!first)
        return taken;
    taken.push_back(first);
    for (T* argument : rest) {
        if (!argument)
            break;
        taken.push_back(argument);
    }
    return taken;
}

// Arguments that may follow the first of a list of T pointers: T pointers, or the null that ends the list.
template <class T, class... Arguments>
concept QelListOf = (std::convertible_to<Arguments, T*> && ...);
