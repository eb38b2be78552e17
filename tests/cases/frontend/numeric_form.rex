numeric form engineering
