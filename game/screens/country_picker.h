#pragma once

#include "platform/component.h"
#include "platform/object.h"

// The country picker of the consent screen: a drop-down of every country with its flag,
// sorted by code, and the picked country's flag and name beside it, named in the device's
// language.
class Example : public platform::Component {
  public:
    platform::ObjectRef Flag;         // image: the picked country's flag
    platform::ObjectRef CountryName;  // label: " Andorra, AD"
    platform::ObjectRef CountryList;  // the drop-down

    void start() override;
    void OnCountriesListChange(int flagIndex);
};
