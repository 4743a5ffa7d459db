namespace lurova {}
