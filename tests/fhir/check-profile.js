#!/usr/bin/env node
// Checks the Observations of exported FHIR R4 bundles against the rules of the R4 vital-signs
// profile, each a FHIRPath expression (the fhirpath package with the R4 model): the invariants
// vs-1, vs-2 and vs-3, one subject that is a Patient of the bundle, one effective time, the
// category, and per LOINC code the unit and, for the blood-pressure panel, its components.
// Exit 0 when every file passes; otherwise 1 and each broken rule on stderr; 2 when a file
// cannot be read.
'use strict';
const fs = require('fs');
const fhirpath = require('fhirpath');
const r4 = require('fhirpath/fhir-context/r4');

const LOINC = "system = 'http://loinc.org'";
const UCUM = "system = 'http://unitsofmeasure.org'";
const hasCode = (code) => `Observation.code.coding.where(${LOINC} and code = '${code}').exists()`;
const VITAL_SIGNS = "Observation.category.coding.where(system = " +
  "'http://terminology.hl7.org/CodeSystem/observation-category' and code = 'vital-signs').exists()";
const component = (code) => `Observation.component.where(code.coding.where(${LOINC} and code = '${code}').exists())`;

// [rule, which Observations it applies to, what must hold]
const RULES = [
  ['subject 1..1, a Patient of the bundle', 'true', 'Observation.subject.count() = 1 and Observation.subject.reference in %patients'],
  ['effective[x] 1..1', 'true', 'Observation.effective.count() = 1'],
  ['status final', 'true', "Observation.status = 'final'"],
  ['vs-1: a dateTime precise to the day at least', VITAL_SIGNS,
    'Observation.effective.ofType(dateTime).all($this.toString().length() >= 10)'],
  ['vs-2: a value or why it is absent, unless components', VITAL_SIGNS,
    '(Observation.component.empty() and Observation.hasMember.empty()) implies ' +
    '(Observation.dataAbsentReason.exists() or Observation.value.exists())'],
  ['vs-3: every component a value or why it is absent', VITAL_SIGNS,
    'Observation.component.all(value.exists() or dataAbsentReason.exists())'],
  ['heart rate in /min', hasCode('8867-4'), `Observation.value.ofType(Quantity).where(${UCUM} and code = '/min').exists()`],
  ['oxygen saturation in %', hasCode('2708-6'), `Observation.value.ofType(Quantity).where(${UCUM} and code = '%').exists()`],
  ['body temperature in Cel or [degF]', hasCode('8310-5'),
    `Observation.value.ofType(Quantity).where(${UCUM} and (code = 'Cel' or code = '[degF]')).exists()`],
  ['blood pressure: components 2..*', hasCode('85354-9'), 'Observation.component.count() >= 2'],
  ['blood pressure: systolic 8480-6 1..1', hasCode('85354-9'), `${component('8480-6')}.count() = 1`],
  ['blood pressure: diastolic 8462-4 1..1', hasCode('85354-9'), `${component('8462-4')}.count() = 1`],
  ['blood pressure: pressures in mm[Hg]', hasCode('85354-9'),
    `Observation.component.value.ofType(Quantity).all(${UCUM} and code = 'mm[Hg]')`],
];

const files = process.argv.slice(2);
if (files.length === 0) {
  console.error('usage: check-profile.js FILE...');
  process.exit(2);
}
let broken = 0;
for (const file of files) {
  let bundle;
  try {
    bundle = JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (e) {
    console.error(`${file}: ${e.message}`);
    process.exit(2);
  }
  const patients = fhirpath.evaluate(bundle, "Bundle.entry.where(resource.resourceType = 'Patient').fullUrl", null, r4);
  const observations = fhirpath.evaluate(bundle, 'Bundle.entry.resource.ofType(Observation)', null, r4);
  for (const observation of observations) {
    const name = (observation.identifier || [{}])[0].value || observation.id;
    for (const [rule, appliesTo, holds] of RULES) {
      const env = { patients };
      if (fhirpath.evaluate(observation, appliesTo, env, r4)[0] !== true) continue;
      if (fhirpath.evaluate(observation, holds, env, r4)[0] !== true) {
        broken++;
        console.error(`${file}: Observation ${name}: ${rule}`);
      }
    }
  }
}
process.exit(broken > 0 ? 1 : 0);
