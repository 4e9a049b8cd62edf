// A folder in no layer.
