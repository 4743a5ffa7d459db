// An independent reader and writer of the stream: the standard formatter of the C# runtime, on classes that
// mirror the sample record of the tests.
//     peer print FILE      reads FILE and describes it, one line per field
//     peer write FILE      writes the sample value to FILE
//     peer echo IN OUT     reads IN and writes what it read to OUT
//     peer time FILE N     reads FILE N times and prints the seconds that the fastest read took
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class Sample {
    public enum Mood { calm, bright, stormy }

    [Serializable]
    public class Step {
        public string text;
        public int weight = 1;
        public Step(string text, int weight) { this.text = text; this.weight = weight; }
    }

    public string id;
    public Mood mood;
    public float level;
    public double ratio;
    public long big;
    public bool flag;
    public List<string> words = new List<string>();
    public List<Step> steps = new List<Step>();
    public List<int> counts = new List<int>();
    public string[] tags;
    public Step[] row;
    public float[] levels;
    public Step spare;
    public string note;
    public Step first;
    public Step second;

    public static Sample Value() {
        var sample = new Sample();
        sample.id = "İpek ışık ☕";
        sample.mood = Mood.stormy;
        sample.level = 1.5f;
        sample.ratio = -0.125;
        sample.big = 9007199254740993;
        sample.flag = true;
        sample.words.AddRange(new[] { "kahve", "", "kahve" });
        sample.steps.Add(new Step("bir", 3));
        sample.steps.Add(new Step("iki", 1));
        sample.tags = new[] { "x", "y" };
        sample.row = new[] { new Step("r", 2), null, null };
        sample.levels = new[] { 0.25f, -2.0f };
        sample.spare = new Step("yedek", 5);
        sample.first = new Step("ortak", 7);
        sample.second = sample.first;
        return sample;
    }

    static string Describe(Step step) {
        return step == null ? "null" : step.text + "*" + step.weight.ToString(CultureInfo.InvariantCulture);
    }

    static string All<T>(IEnumerable<T> items, Func<T, string> describe) {
        return "[" + string.Join(",", (items ?? Enumerable.Empty<T>()).Select(describe)) + "]";
    }

    static string Number(double value) {
        return value.ToString("R", CultureInfo.InvariantCulture);
    }

    public string Describe() {
        var lines = new List<string> {
            "id=" + id,
            "mood=" + (int)mood,
            "level=" + Number(level),
            "ratio=" + Number(ratio),
            "big=" + big.ToString(CultureInfo.InvariantCulture),
            "flag=" + flag,
            "words=" + All(words, s => s),
            "steps=" + All(steps, Describe),
            "counts=" + All(counts, n => n.ToString(CultureInfo.InvariantCulture)),
            "tags=" + All(tags, s => s),
            "row=" + All(row, Describe),
            "levels=" + All(levels, n => Number(n)),
            "spare=" + Describe(spare),
            "note=" + (note ?? "null"),
            "first=" + Describe(first),
            "second=" + Describe(second),
            "shared=" + (first != null && ReferenceEquals(first, second) ? "same" : "apart"),
        };
        return string.Join("\n", lines) + "\n";
    }
}

public static class Peer {
    static object Read(string path) {
        using (var stream = File.OpenRead(path))
            return new BinaryFormatter().Deserialize(stream);
    }

    static void Write(string path, object value) {
        using (var stream = File.Create(path))
            new BinaryFormatter().Serialize(stream, value);
    }

    public static int Main(string[] args) {
        Console.OutputEncoding = new System.Text.UTF8Encoding(false);
        switch (args[0]) {
        case "print":
            Console.Write(((Sample)Read(args[1])).Describe());
            return 0;
        case "write":
            Write(args[1], Sample.Value());
            return 0;
        case "echo":
            Write(args[2], Read(args[1]));
            return 0;
        case "time":
            var fastest = double.MaxValue;
            for (int run = 0; run < int.Parse(args[2]); ++run) {
                var bytes = File.ReadAllBytes(args[1]);
                var watch = Stopwatch.StartNew();
                new BinaryFormatter().Deserialize(new MemoryStream(bytes));
                fastest = Math.Min(fastest, watch.Elapsed.TotalSeconds);
            }
            Console.WriteLine(fastest.ToString("R", CultureInfo.InvariantCulture));
            return 0;
        }
        return 2;
    }
}
